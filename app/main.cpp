#include "application.h"
#include "main_form.h"

int main(int argc, char **argv)
{
    orvaldi::Application app(argc, argv);
    TForm1 form;
    Form1 = &form;
    form.show();
    const int code = app.exec();
    Form1 = nullptr;
    return code;
}
